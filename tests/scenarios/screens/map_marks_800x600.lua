-- options: --size 800x600
Drive.import("map_marks").check()

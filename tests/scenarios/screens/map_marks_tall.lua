-- options: --size 720x1600
Drive.import("map_marks").check()

-- options: --size 1920x1080
Drive.import("map_marks").check()

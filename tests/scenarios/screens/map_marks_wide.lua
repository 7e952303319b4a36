-- options: --size 1280x720
Drive.import("map_marks").check()

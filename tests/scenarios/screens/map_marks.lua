-- options: --size 720x1280
Drive.import("map_marks").check()

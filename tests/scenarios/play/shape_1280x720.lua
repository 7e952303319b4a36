-- options: --size 1280x720
Drive.import("shapes").check()

-- options: --size 800x600
Drive.import("shapes").check()

-- options: --size 720x1600
Drive.import("shapes").check()

-- options: --size 720x1280
Drive.import("shapes").check()

-- options: --sealed --size 36x64 --fixture api
local misuse = Drive.import("misuse")

misuse.run(misuse.named("Kestrix.GameObject."), misuse.widgets)

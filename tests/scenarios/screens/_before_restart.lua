-- options: --host sandbox
local screens = Drive.import("screens")
local save = Import("game.save")

screens.open("Top/Settings", "SettingsPopup")
Drive.tap("Music/Switch")
Drive.tap("Language/Next")
Drive.tap("Head/Close")
screens.open("Bottom/Store", "StorePopup")
screens.open("$5.99/Button", "MessagePopup")
save.Win(1, 2, 1500)
save.Add("keys", 1)

-- The game ends before it has heard of this purchase.
Wogui.DestroyFrame("Cashier")
Drive.hostReply("buy_rst gold_1 LATE-1 store receipt")

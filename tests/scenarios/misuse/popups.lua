-- options: --sealed --size 36x64 --host sandbox
local misuse = Drive.import("misuse")
local nav = Import("ui.nav")

for module, popup in pairs({LuckySpinPopup = "screens.spin", ParvoStore = "screens.store"}) do
    local shown
    misuse.run(misuse.named(module .. ".", "VexilPopup."), function()
        if shown then
            nav.Close(shown)
        end
        Drive.seconds(1)
        shown = nav.Open(popup)
        Drive.seconds(1)
        local item = ParvoStore.GetStoreItem(11001)
        return {item and item.GO_parent or shown.gameObject, shown.gameObject}
    end)
end

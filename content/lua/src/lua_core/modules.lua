-- A module's table, loaded on first use: local shop = Import("ui.shop")
function _G.Import(name)
    if not Quorril.LoadModule(name) then
        error("no module named " .. tostring(name), 2)
    end
    local module = _G
    for piece in name:gmatch("[^.]+") do
        module = rawget(module, piece)
    end
    return module
end

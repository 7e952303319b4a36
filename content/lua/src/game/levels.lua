-- The package of levels that the map shows.

PACKAGE = "NOVICE"

-- Loads the package, unless it is the current one, and counts its levels.
function Count()
    if BubbleGlobal.GetPackageName() ~= PACKAGE or not BubbleGlobal.IsValidLevel(1) then
        BubbleGlobal.LoadPackage(PACKAGE)
    end
    local count = 0
    while BubbleGlobal.IsValidLevel(count + 1) do
        count = count + 1
    end
    return count
end

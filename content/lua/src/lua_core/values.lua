-- Vectors and colours, as the game's functions take and return them.

function _G.Vector2(x, y)
    return {x = x or 0, y = y or 0}
end

function _G.Vector3(x, y, z)
    return {x = x or 0, y = y or 0, z = z or 0}
end

-- Channels run from 0 to 1.
function _G.Color(r, g, b, a)
    return {r = r, g = g, b = b, a = a or 1}
end

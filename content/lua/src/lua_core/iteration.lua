-- Lua 5.1 ignores __pairs and __ipairs, which the columns and arrays of the data tables are walked by.

local function honouring(metamethod, standard)
    return function(value)
        local meta = getmetatable(value)
        local own = type(meta) == "table" and rawget(meta, metamethod)
        return (own or standard)(value)
    end
end

_G.pairs = honouring("__pairs", pairs)
_G.ipairs = honouring("__ipairs", ipairs)

-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local screen, find = widgets.open()
local red, photo = screen.u_red, find("Photo"):GO_GetComponent(VexilHttpTexture.GetClassType())
local PNG_COLOUR_TYPE = 26

local shots = 0
local function shoot(object, extension, ...)
    shots = shots + 1
    local path = ("%snew folder/%d.%s"):format(Drive.dataDir, shots, extension)
    return path, Wogui.ScreenSnapshot(object, path, ...)
end

local function contents(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end

local function colourOfFile(path, right)
    photo:SetHttpTexture(path)
    return widgets.colour(photo, right)
end

-- The size and the pixels of the file, out to its edges.
local path, width, height = shoot(red, "png")
check.equal({width, height, colourOfFile(path)}, {100, 50, widgets.RED})
photo:SetHttpTexture(path, true)
check.equal(widgets.size(photo), {100, 50})
check.equal({widgets.colour(photo, -49), widgets.colour(photo, 48)}, {widgets.RED, widgets.RED})

red:SetGrayscale(true)
local r, g, b = unpack(colourOfFile((shoot(red, "png"))))
assert(r == g and g == b and r > 0, "gray")
red:SetGrayscale(false)
check.equal(colourOfFile((shoot(red, "png"))), widgets.RED)

-- Formats.
check.equal(contents((shoot(red, "JPG"))):sub(1, 2), "\255\216")
check.equal(contents((shoot(red, "jpeg"))):byte(PNG_COLOUR_TYPE), 2)
check.equal(contents((shoot(red, "png", true))):byte(PNG_COLOUR_TYPE), 6)
check.raises(widgets.FAILURE, Wogui.ScreenSnapshot, red, path .. "/below a file.png")

-- Isolating leaves out what covers the panel, and is undone afterwards.
local cover = widgets.create("Cover").Component
cover:SetFrameStrata("DIALOG")
cover:Show()
local camera = Wogui.GetVexilParent():GO_GetComponent("Kestrix.Camera", "Camera")
local covered, isolated = shoot(red, "png"), shoot(red, "png", false, true, camera)
check.equal(widgets.colour(red), widgets.BLUE)
cover:Hide()
check.equal({colourOfFile(covered), colourOfFile(isolated)}, {widgets.BLUE, widgets.RED})

-- What is off the screen is cut off, and nothing is no picture.
red:SetPosition(-340, 0)
check.equal(widgets.size(red), {70, 50})
check.equal(select("#", shoot(red, "png", false, false, red)), 1, "no camera")
check.equal(select("#", shoot(find("Bob"), "png", false, true)), 1, "no panel")
red:SetPosition(-900, 0)
check.equal({widgets.size(red), widgets.size(nil)}, {{}, {}})

-- Reports every call that a frame or a list slot receives to the test.

function OnLoad(self)
    Probe.Note(self.gameObject, "load")
end

function OnEvent(self, ...)
    Probe.Note(self.gameObject, table.concat({...}, " "))
end

function OnScrollChanged(self)
    Probe.Note(self.gameObject, "fill")
end

function OnScrollNearest(self)
    Probe.Note(self.gameObject, "nearest")
end

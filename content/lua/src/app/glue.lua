-- The title screen.

function OnLoad(self)
    local texts = Quorril.LoadLangFile("text_app")
    self.u_title:SetText(texts.TITLE)
    self.u_status:SetText(texts.LOADING)
end

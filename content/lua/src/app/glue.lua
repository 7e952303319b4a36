-- The title screen.

function OnLoad(self)
    local texts = Quorril.LoadLangFile("text_app")
    self.u_title.text = texts.TITLE
    self.u_status.text = texts.LOADING
end

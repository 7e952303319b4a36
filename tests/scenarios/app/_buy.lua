-- options: --fixture app
Drive.hostReply("buy_rst a ORDER1 b c")
assert(Drive.await("IAP_RST_OK") == "ORDER1")

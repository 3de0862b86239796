-- Fails on its third line.
local node = Node.create()
node:setTag("seven")

-- Shows the title scene with a toast and opens the save file, as the game's own start-up does.
local scene = GameScene.create()
scene:addChild(CCTips.create("ComingSoon"), 5000)
Director.runWithScene(scene)
KTools.initTableInDB()
print("coins " .. KTools.readCoinFromSQL() .. " on " .. GameScene.getPlatform())

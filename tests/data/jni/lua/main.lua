-- The start-up script of the Java host test: shows the title scene and says so once.
local scene = GameScene.create()
Director.runWithScene(scene)
print("main.lua ran on " .. GameScene.getPlatform())

local scene = GameScene.create()
error("the title menu is missing")

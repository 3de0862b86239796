-- Shows its scene, then fails: the game goes on with the scene it has.
Director.runWithScene(GameScene.create())
error("the credits are missing")

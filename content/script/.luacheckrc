-- The start-up script runs in LuaJIT with the engine's and the game's classes
-- as globals; it defines the four functions the game calls back.
std = "luajit"

globals = {
    "enterSelectLayer",
    "backToStartMenu",
    "CreditsLayer_BackToStartMenu",
    "onGameOver",
}

read_globals = {
    -- The engine.
    "Engine", "FileUtils", "UserDefaults", "Director", "Audio",
    "Node", "Scene", "Layer", "LayerColor", "ScriptLayer", "Touch",
    "Sprite", "SpriteFrameCache",
    "Menu", "MenuItem", "MenuItemSprite", "MenuItemImage", "MenuItemToggle",
    "BitmapFontLabel", "SystemFontLabel",
    "TransitionScene", "TransitionFade",
    "Action", "MoveBy", "MoveTo", "JumpBy", "JumpTo", "ScaleTo", "ScaleBy",
    "RotateTo", "RotateBy", "FadeTo", "FadeIn", "FadeOut", "DelayTime",
    "Sequence", "Spawn", "Repeat", "RepeatForever", "EaseIn", "EaseOut",
    "CallFunc",
    "vec2", "size", "rect", "color3", "color4", "isAlive",
    -- The game.
    "KTools", "GameScene", "CCTips", "CharacterBase",
    "StartMenu", "SelectLayer", "LoadLayer",
}

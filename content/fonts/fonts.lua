-- The bitmap fonts. Sizes are points. Most labels scale these fonts down
-- (to a third or a half), so they are drawn large to stay crisp; "arial" is
-- shown at its own size. Damage numbers: white for a small bonus, yellow for
-- more, red for the luckiest; blue and red also count the two sides' kills.
local DIGITS = '0123456789+-x:/%.,!'

font 'Fonts/1.fnt' { size = 40, top = 'ffffff', bottom = 'd8d0f0', outline = 6 }
font 'Fonts/arial.fnt' { size = 11, top = 'ffffff', bottom = 'e8e4f4', outline = 2 }
font 'Fonts/white.fnt' { size = 40, top = 'ffffff', bottom = 'e0dcf0', outline = 7, chars = DIGITS }
font 'Fonts/yellow.fnt' { size = 40, top = 'fff6b0', bottom = 'f09a10', outline = 7 }
font 'Fonts/red.fnt' { size = 40, top = 'ffb0a0', bottom = 'e8281c', outline = 7, chars = DIGITS }
font 'Fonts/blue.fnt' { size = 40, top = 'bff0ff', bottom = '2a7ae8', outline = 7, chars = DIGITS }

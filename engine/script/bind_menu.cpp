/*
 * Registers menus and their items with Lua, from the base MenuItem through the sprite, image and
 * toggle items to Menu. A Lua function given to create or setCallback is wrapped by luaCallback
 * into the C++ callback type, so the items need to know nothing of Lua. Menu.create is a raw Lua
 * function because it takes a varying number of arguments.
 */
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "input/MenuItemImage.h"
#include "script/Bindings.h"
#include "script/ScriptBinding.h"

namespace engine::bindings {

namespace {

// A Lua call-back for a menu item; it gets the item that was touched.
MenuItem::Callback luaCallback(ScriptFunction function)
{
    // The closure keeps its own copy of the function object, so the callback can still run after
    // the binding call that made it has returned.
    return [function](Object* sender) { function(sender); };
}

// Menu.create(a, b, c) or Menu.create({a, b, c}).
int createMenu(lua_State* L)
{
    std::vector<MenuItem*> items;
    // Only a lone table is read as a list. A lone item is no table and takes the loop below, as do
    // several items.
    if (lua_gettop(L) == 1 && lua_istable(L, 1)) {
        items = ScriptValue<std::vector<MenuItem*>>::get(L, 1);
    } else {
        // Lua stack slots count from 1. The top is read again on each round, so reading an item
        // must leave the stack as it was. With no arguments the loop does not run and the menu is
        // made from an empty list.
        for (int i = 1; i <= lua_gettop(L); ++i)
            items.push_back(ScriptValue<MenuItem*>::get(L, i));
    }
    pushOwnedObject(L, create<Menu>(items));
    // The menu is the single result.
    return 1;
}

} // namespace

void bindMenu(lua_State* L)
{
    // The base item has no create here; scripts make one of the derived kinds.
    ScriptClass<MenuItem, Node>(L, "MenuItem")
        .method("setCallback", [](MenuItem& self, ScriptFunction f) { self.setCallback(luaCallback(std::move(f))); })
        .method("activate", &MenuItem::activate)
        .method("selected", &MenuItem::selected)
        .method("unselected", &MenuItem::unselected)
        .method("isSelected", &MenuItem::isSelected)
        .method("setEnabled", &MenuItem::setEnabled)
        .method("isEnabled", &MenuItem::isEnabled);
    // The function is the last argument in both forms: the optional disabled node goes before it,
    // so create(a, b, f) becomes create(a, b, c, f).
    ScriptClass<MenuItemSprite, MenuItem>(L, "MenuItemSprite")
        .constructor("create",
                     [](Node* normal, Node* selected, ScriptFunction f) {
                         return create<MenuItemSprite>(normal, selected, luaCallback(std::move(f)));
                     })
        .constructor("create",
                     [](Node* normal, Node* selected, Node* disabled, ScriptFunction f) {
                         return create<MenuItemSprite>(normal, selected, disabled, luaCallback(std::move(f)));
                     })
        .method("getNormalImage", &MenuItemSprite::getNormalImage)
        .method("getSelectedImage", &MenuItemSprite::getSelectedImage)
        .method("setNormalImage", &MenuItemSprite::setNormalImage)
        .method("setSelectedImage", &MenuItemSprite::setSelectedImage);
    // Same argument order as MenuItemSprite, with strings in place of nodes.
    ScriptClass<MenuItemImage, MenuItemSprite>(L, "MenuItemImage")
        .constructor("create",
                     [](const std::string& normal, const std::string& selected, ScriptFunction f) {
                         return create<MenuItemImage>(normal, selected, luaCallback(std::move(f)));
                     })
        .constructor("create", [](const std::string& normal, const std::string& selected, const std::string& disabled,
                                  ScriptFunction f) {
            return create<MenuItemImage>(normal, selected, disabled, luaCallback(std::move(f)));
        });
    ScriptClass<MenuItemToggle, MenuItem>(L, "MenuItemToggle")
        .constructor("create",
                     [](std::vector<MenuItem*> items, ScriptFunction f) {
                         // The list was taken by value, so it can be moved into the item without
                         // another copy.
                         return create<MenuItemToggle>(std::move(items), luaCallback(std::move(f)));
                     })
        .method("getSelectedIndex", [](MenuItemToggle& self) { return static_cast<int>(self.getSelectedIndex()); })
        .method("setSelectedIndex", [](MenuItemToggle& self, unsigned index) { self.setSelectedIndex(index); })
        .method("getSelectedItem", &MenuItemToggle::getSelectedItem);
    ScriptClass<Menu, Layer>(L, "Menu")
        .raw("create", createMenu)
        .method("setEnabled", &Menu::setEnabled)
        .method("isEnabled", &Menu::isEnabled)
        .method("alignItemsVertically", &Menu::alignItemsVertically)
        .method("alignItemsVerticallyWithPadding", &Menu::alignItemsVerticallyWithPadding)
        .method("alignItemsHorizontally", &Menu::alignItemsHorizontally)
        .method("alignItemsHorizontallyWithPadding", &Menu::alignItemsHorizontallyWithPadding);
}

} // namespace engine::bindings

from icons import ICONS, icon_doc
for name in ICONS:
    icon_doc(name).write("ui/icon_" + name)

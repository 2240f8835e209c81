import os, sys, importlib
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
mods = sys.argv[1:] or ["ui", "menu", "carousel", "widgets", "archery", "icon", "trains", "bricksum", "foodvan", "apples",
                       "applejump", "icecream", "playcorner"]
for m in mods:
    importlib.import_module(m).build()
import common
print(len(common.WRITTEN), "files")

"""Redraws every picture and the species body layouts: python3 draw_all.py (from any folder)."""
import os, runpy, sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
for step in ("icons", "props", "tools", "desk_items", "brand", "skins", "catalogue", "species"):
    runpy.run_path(os.path.join(HERE, f"{step}.py"), run_name="__main__")

import glob, re, os, sys, collections
names = collections.defaultdict(list)
for f in glob.glob(os.path.dirname(os.path.abspath(__file__)) + "/../../../assets/art/**/*.svg", recursive=True):
    names[os.path.basename(f)[:-4]].append(f)
dups = {k: v for k, v in names.items() if len(v) > 1}
print("duplicates:", dups)
bad = 0
for d in ("ui", "map", "home"):
    for f in sorted(glob.glob(os.path.dirname(os.path.abspath(__file__)) + f"/../../../assets/art/{d}/*.svg")):
        t = open(f).read()
        stem = os.path.basename(f)[:-4]
        if not re.fullmatch(r"[a-z0-9_]+", stem):
            print("bad name", f); bad += 1
        root = t[t.index("<svg"):t.index(">", t.index("<svg"))]
        w = re.search(r' width="(\d+)"', root); h = re.search(r' height="(\d+)"', root)
        if not (w and h):
            print("size", f); bad += 1
        ids = set(re.findall(r' id="([^"]+)"', t))
        refs = set(re.findall(r'url\(#([^)]+)\)', t))
        if refs - ids:
            print("missing ids", f, refs - ids); bad += 1
        if "<text" in t or "<image" in t or "href" in t:
            print("text/image", f); bad += 1
        if re.search(r'#[0-9a-fA-F]{8}"', t):
            print("8-digit colour", f); bad += 1
        b = re.search(r'data-border="([^"]+)"', root)
        if b:
            l, bo, r, tp = map(float, b.group(1).split(","))
            if l + r >= int(w.group(1)) or bo + tp >= int(h.group(1)):
                print("border too big", f); bad += 1
        if "nan" in t.lower().replace("nano", ""):
            print("nan", f); bad += 1
print("problems:", bad)

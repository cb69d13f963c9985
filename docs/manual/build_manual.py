#!/usr/bin/env python3
"""Makes the user manual's HTML pages from its Markdown sources.

    build_manual.py SOURCE_FOLDER OUTPUT_FOLDER

SOURCE_FOLDER holds one folder per language (en, nl, fr, de) of Markdown pages and an
images folder; OUTPUT_FOLDER gets <language>/<page>.html for each page, links between
pages pointing at the HTML pages, and the images beside them. Needs python3-markdown.
"""
import html
import os
import re
import shutil
import sys

import markdown

LANGUAGES = ["en", "nl", "fr", "de"]
TITLES = {"en": "Zephra manual", "nl": "Handleiding van Zephra",
          "fr": "Manuel de Zephra", "de": "Handbuch von Zephra"}
STYLE = """
body { font-family: sans-serif; max-width: 50em; margin: 1em auto; padding: 0 1em;
       line-height: 1.5; color: #222; }
nav { border-bottom: 1px solid #ccc; padding-bottom: .5em; margin-bottom: 1em; }
nav a { margin-right: .8em; }
img { max-width: 100%; border: 1px solid #ccc; }
code { background: #f3f3f3; padding: 0 .2em; }
"""


def page_html(language, title, body, pages):
    links = " ".join(f'<a href="{name}.html">{html.escape(text)}</a>' for name, text in pages)
    return (f'<!DOCTYPE html>\n<html lang="{language}">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f'<title>{html.escape(title)} – {html.escape(TITLES[language])}</title>\n'
            f'<style>{STYLE}</style>\n</head>\n<body>\n<nav>{links}</nav>\n<main>\n{body}\n'
            f'</main>\n</body>\n</html>\n')


def main():
    source, output = sys.argv[1], sys.argv[2]
    for language in LANGUAGES:
        folder = os.path.join(source, language)
        names = sorted(n[:-3] for n in os.listdir(folder) if n.endswith(".md"))
        names.remove("index")
        names.insert(0, "index")
        texts = {name: open(os.path.join(folder, name + ".md"), encoding="utf-8").read()
                 for name in names}
        # The first heading of a page is its title and its name in the menu.
        titles = {name: re.search(r"^# (.+)$", text, re.M).group(1).strip()
                  for name, text in texts.items()}
        pages = [(name, titles[name]) for name in names]
        os.makedirs(os.path.join(output, language), exist_ok=True)
        for name, text in texts.items():
            text = re.sub(r"\]\(([a-z_]+)\.md\)", r"](\1.html)", text)
            body = markdown.markdown(text, extensions=["tables"], output_format="html")
            with open(os.path.join(output, language, name + ".html"), "w",
                      encoding="utf-8") as out:
                out.write(page_html(language, titles[name], body, pages))
    images = os.path.join(source, "images")
    if os.path.isdir(images):
        shutil.copytree(images, os.path.join(output, "images"), dirs_exist_ok=True)


if __name__ == "__main__":
    main()

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Reads the window's layout and writes, as a C++ header, every text the
// opening window shows: where it stands, in which faces and at which pixel
// size. The floors draw exactly these, so they cannot drift from the game.
//   uitexts main.ui OUTPUT.h
#include <QFile>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>

#include "designfonts.h"

namespace {
constexpr double kDesignDpi = 96.0;

struct Font {
    QString family;
    double points = 0;
    bool bold = false, italic = false;
};

struct Text {
    QRect box;
    Font font;
    QString kind, text;
};

struct Widget {
    QString kind;
    QRect box;  // in the window's coordinates
    Font font;
    bool visible = true;
};

QString cString(const QString &s)
{
    QByteArray out = "\"";
    for (const char c : s.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return QString::fromUtf8(out + '"');
}

QRect readRect(QXmlStreamReader &xml)
{
    QRect r;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const int v = xml.readElementText().toInt();
        if (name == QLatin1String("x")) r.moveLeft(v);
        else if (name == QLatin1String("y")) r.moveTop(v);
        else if (name == QLatin1String("width")) r.setWidth(v);
        else if (name == QLatin1String("height")) r.setHeight(v);
    }
    return r;
}

void readFont(QXmlStreamReader &xml, Font &font)
{
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString v = xml.readElementText();
        if (name == QLatin1String("family")) font.family = v;
        else if (name == QLatin1String("pointsize")) font.points = v.toDouble();
        else if (name == QLatin1String("bold")) font.bold = v == QLatin1String("true");
        else if (name == QLatin1String("italic")) font.italic = v == QLatin1String("true");
    }
}

// Reads one <widget> element; its parent's state comes in as `w`.
void readWidget(QXmlStreamReader &xml, Widget w, QList<Text> &texts, QSize *windowSize = nullptr)
{
    w.kind = xml.attributes().value(QLatin1String("class")).toString();
    const QPoint origin = w.box.topLeft();
    QList<Text> own;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget")) {
            // Children come after the properties in uic's files.
            readWidget(xml, w, texts);
            continue;
        }
        if (xml.name() != QLatin1String("property")) {
            xml.skipCurrentElement();
            continue;
        }
        const QString property = xml.attributes().value(QLatin1String("name")).toString();
        if (!xml.readNextStartElement())
            continue;
        if (property == QLatin1String("geometry") && xml.name() == QLatin1String("rect")) {
            w.box = readRect(xml).translated(origin);
            if (windowSize) {
                *windowSize = w.box.size();
                w.box.moveTopLeft({0, 0});  // the window's own position is the screen's business
            }
        } else if (property == QLatin1String("font") && xml.name() == QLatin1String("font")) {
            readFont(xml, w.font);
        } else if (property == QLatin1String("visible")) {
            w.visible = xml.readElementText() == QLatin1String("true");
        } else if (property == QLatin1String("caption") || property == QLatin1String("text")
                   || property == QLatin1String("plainText")) {
            own.append({QRect(), Font(), property, xml.readElementText()});
        } else {
            xml.skipCurrentElement();
        }
        xml.skipCurrentElement();  // </property>
    }
    if (!w.visible)
        return;
    for (Text t : own) {
        t.box = w.box;
        t.font = w.font;
        t.kind = t.kind == QLatin1String("plainText") ? QStringLiteral("Memo")
                 : t.kind == QLatin1String("text")    ? QStringLiteral("Button")
                                                      : QStringLiteral("Label");
        texts.append(t);
    }
}
}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: uitexts LAYOUT.ui OUTPUT.h\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "uitexts: cannot read %s\n", argv[1]);
        return 1;
    }
    // The faces the game takes for the layout's Windows faces, from the game's own list.
    installFontSubstitutes();
    QXmlStreamReader xml(&in);
    QList<Text> texts;
    QSize window;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget")) {
            readWidget(xml, Widget(), texts, &window);
        } else if (xml.name() != QLatin1String("ui")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError() || texts.isEmpty()) {
        std::fprintf(stderr, "uitexts: %s: no texts (%s)\n", argv[1], qPrintable(xml.errorString()));
        return 1;
    }
    QByteArray out = "// Generated by bench/uitexts from the window's layout. Do not edit.\n#pragma once\n\n"
                     "struct UiText {\n    enum Kind { Label, Button, Memo } kind;\n"
                     "    int x, y, width, height;\n"
                     "    const char *faces;  // in order of preference, comma-separated\n"
                     "    int pixelSize;\n    bool bold, italic;\n    const char *text;\n};\n\n";
    out += QStringLiteral("constexpr int kUiWindowWidth = %1, kUiWindowHeight = %2;\n\n")
               .arg(window.width()).arg(window.height()).toUtf8();
    out += "constexpr UiText kUiTexts[] = {\n";
    for (const Text &t : texts) {
        QStringList faces = QFont::substitutes(t.font.family);
        if (faces.isEmpty())
            faces << t.font.family;
        out += QStringLiteral("    {UiText::%1, %2, %3, %4, %5, %6, %7, %8, %9, %10},\n")
                   .arg(t.kind)
                   .arg(t.box.x()).arg(t.box.y()).arg(t.box.width()).arg(t.box.height())
                   .arg(cString(faces.join(QLatin1Char(','))))
                   .arg(qRound(t.font.points * kDesignDpi / 72.0))
                   .arg(t.font.bold ? "true" : "false", t.font.italic ? "true" : "false",
                        cString(t.text))
                   .toUtf8();
    }
    out += "};\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "uitexts: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// The toolkit's floor: the least Qt Widgets program that opens a window of
// the game's size. The benchmark measures the game against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(277, 310);
    window.show();
    return app.exec();
}

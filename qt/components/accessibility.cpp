// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QGuiApplication>

#include "announcer.h"
#include "formwindow.h"
#include "hatchedshape.h"
#include "memo.h"
#include "shownstates.h"
#include "windowedpanel.h"

namespace {
// Supplies Qt with accessible interfaces for the game's own widgets. installAccessibleInterfaces
// registers componentInterface as a factory; Qt calls it with an object and one class name at a
// time, and the first match decides the role. Most components need only a role on a plain
// QAccessibleWidget, while the window also gets a fallback name and the memo a text interface that
// reads straight from the widget, so no copy of the text can go stale.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return QGuiApplication::applicationDisplayName();
        return text;
    }
};

// The memo as a disabled text box: its text can be read, by line, word or
// character, and found on the screen, but it has no caret and no selection.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MemoAccessible(Memo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the result is a void pointer: the text interface is a second
        // base class, at another address than the QAccessibleWidget part, and the caller takes the
        // pointer for exactly the type it asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    using QAccessibleWidget::text;
    // The end offset is exclusive: 3 and 8 give the five characters at 3 to 7. Offsets count
    // QString's UTF-16 units, as characterCount does.
    QString text(int startOffset, int endOffset) const override
    {
        return memo()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(memo()->toPlainText().size()); }

    QRect characterRect(int offset) const override
    {
        // Screen readers work in screen coordinates, the memo in its own. A null box stays null,
        // as moving it would make it look like a real place on the screen.
        const QRect box = memo()->characterRect(offset);
        return box.isNull() ? box : box.translated(memo()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override { return memo()->offsetAt(memo()->mapFromGlobal(point)); }

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        // One run of plain text.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Nothing to select and no caret to move; the text always shows whole.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    // The cast holds because the constructor accepts nothing but a Memo.
    Memo *memo() const { return static_cast<Memo *>(widget()); }
};

bool is(const QString &className, const QMetaObject &type)
{
    return className == QLatin1String(type.className());
}

// Asked for each class of the object, from its own up to QObject.
QAccessibleInterface *componentInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (is(className, FormWindow::staticMetaObject))
        return new WindowAccessible(widget);
    if (is(className, WindowedPanel::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (is(className, HatchedShape::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (is(className, Memo::staticMetaObject))
        return new MemoAccessible(static_cast<Memo *>(widget));
    if (is(className, Announcer::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Null is no failure: Qt goes on to the base class's name, and in the end to its own interface
    // for a standard widget.
    return nullptr;
}
}  // namespace

void installAccessibleInterfaces()
{
    // A static's initialiser runs once, so further calls install neither the factory nor
    // ShownStates a second time.
    static const bool installed = (QAccessible::installFactory(&componentInterface), ShownStates::install(), true);
    (void)installed;
}

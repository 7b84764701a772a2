// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/AccessibleRoles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "platform/widgets/OptionButton.h"

namespace {

// The dynamic property that markAsPicture() sets and programRoles() reads.
const char* const kPictureProperty = "kaleoformPicture";

// An option button: a radio button to the user, whatever its neighbours do.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // Without an accessible name, the button text is used with its '&' mnemonic markers
        // removed, so "&Ja" is read as "Ja".
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The button is always reported as checkable, with its current checked state.
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action is offered only while the button is enabled, and comes first in the
        // list.
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Both press and toggle act as a click, so a screen reader chooses the option exactly as a
        // mouse click does.
        if (name == pressAction() || name == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt asks this factory for each object's accessible interface; returning nullptr leaves the object
// to Qt's own factories. The class name is compared before the cast, and the picture property is
// checked on any widget.
QAccessibleInterface* programRoles(const QString& className, QObject* object)
{
    if (className == QLatin1String("OptionButton")) {
        if (auto* option = qobject_cast<OptionButton*>(object))
            return new OptionButtonAccessible(option);
    }
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->property(kPictureProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

namespace AccessibleRoles {

void install()
{
    // A function-local static is initialised only once, so the factory is installed on the first
    // call only, however often install() is called.
    static const bool installed = [] {
        QAccessible::installFactory(programRoles);
        return true;
    }();
    (void)installed;
}

void markAsPicture(QWidget& widget)
{
    widget.setProperty(kPictureProperty, true);
}

} // namespace AccessibleRoles

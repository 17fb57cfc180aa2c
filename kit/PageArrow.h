#pragma once
// The round page arrows of the Names and Faces windows (previous and next
// page). Each look is one 60 x 60 picture from the skin sheet: normal, hover,
// pressed and the passive look of a disabled arrow. A disabled arrow (tag "1")
// ignores the pointer entirely.

#include "kit/LitButton.h"

namespace tav {

class PageArrow : public LitButton {
    Q_OBJECT
public:
    enum Direction { Next, Prev };
    PageArrow(Direction direction, QWidget *parent);

    Direction direction() const { return m_direction; }

    // Paints a look: "N" and "Pas" become the lasting face, "H" and "P" show on
    // the screen only. Any other code draws nothing.
    void paintPageButton(const QString &look);

    // "1" disables the arrow; anything else (even " 1") leaves it enabled.
    // Disabling also ends a hover, so a disabled arrow never keeps acting.
    void setTag(const QString &tag);
    QString tag() const { return m_tag; }
    bool disabled() const { return m_tag == QLatin1String("1"); }
    // The face last made lasting ("N" or "Pas").
    QString persistentLook() const { return m_persistentLook; }

protected:
    void paintTransient(Look look) override;
    void paintLastingNormal() override { paintPageButton(QStringLiteral("N")); }
    bool followsPointer() const override { return !disabled(); }
    void resizeEvent(QResizeEvent *e) override;

private:
    Direction m_direction;
    QString m_tag;
    QString m_persistentLook;
};

} // namespace tav

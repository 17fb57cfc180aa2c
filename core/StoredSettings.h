#pragma once
// Reading a category's settings back, one way for every category. The
// settings screen stores a number list's chosen text, and a choice list's or
// an option pair's chosen position ("1" is the first entry); a Yes/No row is
// a choice list with Yes first. A stored text is read as a number (with the
// user's decimal separator or a point, spaces around it ignored), so "1",
// " 1", "01" and "1.0" all stand for 1, except where a row is compared as the
// text it holds (text()).

#include <QDomElement>

namespace tav {

class StoredSettings {
public:
    // The settings of `category` in the program's settings document.
    explicit StoredSettings(int category);
    // The settings a category element of a settings document holds.
    explicit StoredSettings(const QDomElement &element);

    // A number list's row: the whole number it holds (halves to even), or
    // `fallback` for a text that is no number or one beyond a million.
    int whole(int row, int fallback) const;
    // A choice list's or option pair's row: the chosen position, or 0 for a
    // text that is no whole number from 1 to a million.
    int position(int row) const;
    // A Yes/No row: whether Yes is chosen.
    bool yes(int row) const;
    // The text a row holds, exactly as stored (empty when it is missing).
    QString text(int row) const;

private:
    QDomElement m_element;
};

} // namespace tav

// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

/// One control of a dialog template: numeric id, kind, pixel rectangle, label and styles.
/// Kinds: button, defbutton, checkbox, radio, static, frame, edit, multiedit, listview, combo,
/// date, progress, custom.
struct ControlTemplate
{
    int id = 0;
    QString kind;
    QRect rect;
    QString text;
    QStringList styles; // "hidden", "disabled", "rightalign", "vscroll", "password", ...
    [[nodiscard]] bool hasStyle(const char* s) const { return styles.contains(QLatin1String(s)); }
};

/// A dialog template: caption, client size in pixels and controls in tab order.
struct DialogTemplate
{
    int id = 0;
    QString caption;
    QSize size;
    QList<ControlTemplate> controls;
    [[nodiscard]] const ControlTemplate* find(int controlId) const;
};

/// The current resource bundle: strings by id, dialog templates, icon 128 and layout direction.
/// The executable's built-in (English) bundle is used until another one is loaded.
namespace resources {

/// Loads a bundle file (rcc binary) and makes it current; false (built-in stays) when it cannot be
/// loaded or is not a bundle.
bool LoadBundle(const QString& path);
/// Goes back to the built-in bundle.
void UseBuiltin();
/// True while a loaded bundle (not the built-in one) is current.
[[nodiscard]] bool BundleLoaded();

[[nodiscard]] bool HasString(int id);
/// The string, or empty text when the bundle lacks it.
[[nodiscard]] QString String(int id);
/// The template, or null when the bundle lacks it.
[[nodiscard]] const DialogTemplate* Template(int id);
[[nodiscard]] QList<int> TemplateIds();
[[nodiscard]] QList<int> StringIds();
[[nodiscard]] bool RightToLeft();
[[nodiscard]] QString FontFamily();
[[nodiscard]] int FontPixelSize();
/// PNG bytes of icon 128.
[[nodiscard]] QByteArray IconPng();
/// The built-in strings, whatever bundle is current (start-up messages before any load).
[[nodiscard]] QString BuiltinString(int id);
[[nodiscard]] const DialogTemplate* BuiltinTemplate(int id);

} // namespace resources

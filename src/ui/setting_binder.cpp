#include "setting_binder.h"

#include <QFocusEvent>
#include <QPalette>

#include "core/settings/flag_tables.h"

namespace hv::ui {

QColor BackgroundColour(Background background, const QPalette& palette) {
    if (background == Background::Window) return palette.color(QPalette::Active, QPalette::Base);
    const Rgb c = ToRgb(background);
    return QColor(c.r, c.g, c.b);
}

SettingBinder::SettingBinder(Session& session, QObject* parent)
    : QObject(parent), m_session(session) {
    m_session.addObserver(this);
}

SettingBinder::~SettingBinder() { m_session.removeObserver(this); }

QLineEdit* SettingBinder::bindField(WindowId window, std::string_view control, QWidget* parent) {
    return bindField(window, m_session.window(window).at(control), parent);
}

QLineEdit* SettingBinder::bindField(WindowId window, int field, QWidget* parent) {
    const FieldSpec& spec = m_session.window(window).spec(field);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(spec.control.data(), spec.control.size()));
    edit->setToolTip(QString::fromUtf8(spec.tooltip.data(), spec.tooltip.size()));
    if (spec.passwordEcho) edit->setEchoMode(QLineEdit::Password);
    // Disabled boxes take no focus; the others keep the default.
    m_boxes[{window, field}] = edit;
    m_fieldOf[edit] = {window, field};
    showField(edit, window, field);

    // Only the user's own edits reach the model: assignments come back through fieldChanged.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, window, field](const QString& text) {
        m_session.Assign(window, field, fromQt(text));
        // The rule may have changed the text (a refused value is emptied).
        if (box(window, field) == edit) showField(edit, window, field);
    });
    edit->installEventFilter(this);
    connect(edit, &QObject::destroyed, this, [this, edit, window, field] {
        m_fieldOf.erase(edit);
        m_boxes.erase({window, field});
    });
    return edit;
}

QLabel* SettingBinder::labelFor(QLineEdit* box, QWidget* parent) {
    auto it = m_fieldOf.find(box);
    QString text;
    if (it != m_fieldOf.end()) {
        const FieldSpec& spec = m_session.window(it->second.first).spec(it->second.second);
        text = QString::fromUtf8(spec.label.data(), spec.label.size());
    }
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    return label;
}

QCheckBox* SettingBinder::bindCheck(int member, QWidget* parent) {
    const FlagMemberRef ref = FlagMembers()[member];
    const FlagMemberSpec& spec = FlagGroups()[ref.group].members[ref.member];
    auto* box = new QCheckBox(QString::fromUtf8(spec.caption.data(), spec.caption.size()), parent);
    box->setObjectName(QString::fromUtf8(spec.checkBox.data(), spec.checkBox.size()));
    // A grayed state lives in the model; the widget shows checked or not.
    box->setChecked(m_session.CheckState(member) == Checked);
    m_checks[member] = box;
    connect(box, &QCheckBox::clicked, this, [this, member](bool checked) {
        m_session.SetCheckState(member, checked ? Checked : Unchecked);
    });
    connect(box, &QObject::destroyed, this, [this, member] { m_checks.erase(member); });
    return box;
}

QLineEdit* SettingBinder::box(WindowId window, int field) const {
    auto it = m_boxes.find({window, field});
    return it == m_boxes.end() ? nullptr : it->second.data();
}

QCheckBox* SettingBinder::check(int member) const {
    auto it = m_checks.find(member);
    return it == m_checks.end() ? nullptr : it->second.data();
}

void SettingBinder::showField(QLineEdit* edit, WindowId window, int field) {
    const FieldState& state = m_session.window(window).state(field);
    const QString text = toQt(state.text);
    // A length limit holds for typing only: a longer text the program assigns shows whole,
    // and typing can make the text no longer than the limit or what the box holds.
    const int limit = m_session.window(window).spec(field).maxLength;
    constexpr int kNoLimit = 32767;  // QLineEdit's own
    const int room = limit > 0 ? std::max<int>(limit, static_cast<int>(text.size())) : kNoLimit;
    const bool assigned = edit->text() != text;
    const int cursor = edit->cursorPosition();
    if (room > edit->maxLength()) edit->setMaxLength(room);
    if (assigned) edit->setText(text);
    // A new limit sets the text again, which puts the cursor at its end.
    if (room < edit->maxLength()) edit->setMaxLength(room);
    // An assigned text shows its start; a typed one keeps its cursor where the user has it.
    edit->setCursorPosition(assigned ? 0 : std::min(cursor, static_cast<int>(text.size())));
    if (edit->isEnabled() != state.enabled) edit->setEnabled(state.enabled);
    // The same colour in every state, so that a disabled critical field still shows yellow.
    QPalette palette = edit->palette();
    const QColor colour = BackgroundColour(state.background, QPalette());
    bool changed = false;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (palette.color(group, QPalette::Base) != colour) {
            palette.setColor(group, QPalette::Base, colour);
            changed = true;
        }
    }
    if (changed) edit->setPalette(palette);
}

void SettingBinder::fieldChanged(WindowId window, int field) {
    if (QLineEdit* edit = box(window, field)) showField(edit, window, field);
}

void SettingBinder::checkChanged(int member) {
    if (QCheckBox* c = check(member)) {
        const bool checked = m_session.CheckState(member) == Checked;
        if (c->isChecked() != checked) c->setChecked(checked);
    }
}

bool SettingBinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto it = m_fieldOf.find(watched);
        // A box too narrow for its text shows the text's start once the focus has left it.
        if (it != m_fieldOf.end()) static_cast<QLineEdit*>(watched)->setCursorPosition(0);
        if (it != m_fieldOf.end() && m_programFocusMoves == 0) {
            // Only the user moving on is a leave; a menu or a message box taking the focus is not.
            switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::MouseFocusReason:
                case Qt::ShortcutFocusReason:
                case Qt::OtherFocusReason: {
                    const auto [window, field] = it->second;
                    m_session.Leave(window, field);
                    break;
                }
                default: break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace hv::ui

// Follows, for the whole application, the Qt Quick item that last got focus and whether focus
// last came from the Tab keys. QML reaches it as the context property "FocusNavigator": pages
// scroll a keyboard-focused item into view, dialogs give focus back when they close.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class FocusNavigator : public QObject {
	Q_OBJECT
	Q_PROPERTY(QQuickItem *lastFocusItem READ getLastFocusItem NOTIFY lastFocusItemChanged)
public:
	explicit FocusNavigator(QObject *parent = nullptr);

	Q_INVOKABLE bool doesLastFocusWasKeyboard() const;
	// Tab and back-tab: the focus moves that count as keyboard navigation.
	static bool isKeyboardReason(Qt::FocusReason reason);
	Q_INVOKABLE QQuickItem *getLastFocusItem() const;

signals:
	void focusChanged(QQuickItem *item, bool keyboardFocus);
	void lastFocusItemChanged();

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	void onFocusObjectChanged(QObject *focusObject);

	bool mKeyboardFocus = false;
	QPointer<QQuickItem> mLastFocusItem;
};

// The choices offered for screen sharing: the machine's screens or its shareable windows, as
// small maps ({"name", "screenIndex"} or {"name", "windowId"}), refilled when the mode changes,
// when a screen comes or goes, and on update(). UI thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/AbstractListProxy.h"

#include <QVariantMap>

class ScreenList : public AbstractListProxy<QVariantMap>, public AbstractObject {
	Q_OBJECT
public:
	enum Mode { SCREENS = 0, WINDOWS = 1 };
	Q_ENUM(Mode)

	explicit ScreenList(QObject *parent = nullptr);

	Mode getMode() const;
	void setMode(Mode mode);
	// Refills the rows in the current mode, inside one model reset.
	void update();

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void modeChanged();

private:
	Mode mMode = WINDOWS;
	DECLARE_ABSTRACT_OBJECT
};

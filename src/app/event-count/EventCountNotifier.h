// Shows the count of waiting events as a badge label kept by the program ("" for none),
// which the tray and the launcher entry display.
#pragma once

#include "AbstractEventCountNotifier.h"

#include <QString>

class EventCountNotifier : public AbstractEventCountNotifier {
	Q_OBJECT
public:
	explicit EventCountNotifier(QObject *parent = nullptr);

	// "" below 1, else the count in full.
	static QString badgeLabel(int count);

	void notifyEventCount(int count) override;
	QString getBadgeLabel() const;

signals:
	void badgeLabelChanged(const QString &label);

private:
	QString mBadgeLabel;
};

// The delivery reports of one message (one row per participant), as the message mirror holds
// them; each row is the ImdnStatus value itself.
#pragma once

#include "core/chat/message/ImdnStatus.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/AbstractListProxy.h"

#include <QSharedPointer>

class ImdnStatusList : public AbstractListProxy<ImdnStatus>, public AbstractObject {
	Q_OBJECT
public:
	// Lives in the application's thread.
	static QSharedPointer<ImdnStatusList> create();

	QList<ImdnStatus> getImdnStatusList() const;
	// One model reset, also for a list equal to the current one.
	void setImdnStatusList(QList<ImdnStatus> statuses);

signals:
	void imdnStatusListChanged();

private:
	ImdnStatusList();
	DECLARE_ABSTRACT_OBJECT
};

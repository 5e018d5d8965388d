// The QML view of a message's delivery reports of one state ("ImdnStatusProxy"): the message
// details show one per tab. Every report of that state is shown, in the message's order.
#pragma once

#include "ImdnStatusList.h"
#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/proxy/LimitProxy.h"

class ImdnStatusProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(
	    QList<ImdnStatus> imdnStatusList READ getImdnStatusList WRITE setImdnStatusList NOTIFY imdnStatusListChanged)
	Q_PROPERTY(KestrovaEnums::ChatMessageState filter READ getFilter WRITE setFilter NOTIFY filterChanged)
public:
	explicit ImdnStatusProxy(QObject *parent = nullptr);

	QList<ImdnStatus> getImdnStatusList() const;
	void setImdnStatusList(QList<ImdnStatus> statuses);
	KestrovaEnums::ChatMessageState getFilter() const;
	void setFilter(KestrovaEnums::ChatMessageState filter);

	// The state decides alone: no row limit.
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

signals:
	void imdnStatusListChanged();
	void filterChanged();

private:
	KestrovaEnums::ChatMessageState mFilter = KestrovaEnums::ChatMessageState::StateIdle;
	QSharedPointer<ImdnStatusList> mList;
	DECLARE_ABSTRACT_OBJECT
};

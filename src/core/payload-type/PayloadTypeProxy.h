// The QML view of the codecs ("PayloadTypeProxy"): a list of its own, showing the rows of one
// family and one kind (built in or downloadable) named by its filter type.
#pragma once

#include "PayloadTypeList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class PayloadTypeProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	// Combined with "|": one family and one kind, as the filter type must name exactly.
	enum PayloadTypeProxyFiltering { All = 0, Audio = 2, Video = 4, Text = 8, Downloadable = 16, NotDownloadable = 32 };
	Q_ENUM(PayloadTypeProxyFiltering)

	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		// The row's kind and family equal the filter type.
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		// By MIME type, when sorting is switched on.
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit PayloadTypeProxy(QObject *parent = nullptr);
	~PayloadTypeProxy() override;

	Q_INVOKABLE void reload();

private:
	QSharedPointer<PayloadTypeList> mList;
	DECLARE_ABSTRACT_OBJECT
};

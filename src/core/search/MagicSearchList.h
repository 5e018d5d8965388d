// The rows of one contact search, in the UI thread: the contacts (FriendCore) its last search
// found, in the core's order. It keeps the search's parameters, asks its own MagicSearchModel in
// the core thread, turns each result into a contact there (a stored one, or a temporary one made
// from an address or a number) and replaces its rows with them. Contacts created anywhere are
// appended while not shown yet. Proxies (MagicSearchProxy) share it, sort and filter it.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSharedPointer>
#include <memory>

class CoreModel;
class FriendCore;
class FriendGui;
class MagicSearchModel;

class MagicSearchList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<MagicSearchList> create();

	explicit MagicSearchList(QObject *parent = nullptr);
	~MagicSearchList() override;

	// Makes the search model in the core thread and joins it; initialized() follows.
	void setSelf(QSharedPointer<MagicSearchList> me);

	QString getSearch() const;
	// Always stored; an empty text empties the rows, any other asks for a search.
	void setSearch(const QString &search);
	int getSourceFlags() const;
	void setSourceFlags(int flags);
	KestrovaEnums::MagicSearchAggregation getAggregationFlag() const;
	void setAggregationFlag(KestrovaEnums::MagicSearchAggregation flag);
	int getMaxResults() const;
	void setMaxResults(int maxResults);
	bool getShowMe() const;
	void setShowMe(bool showMe);

	using ListProxy::resetData;
	// Empties the list; the former rows no longer reach it.
	void resetData() override;
	// Replaces every row; the former rows no longer reach the list.
	void setResults(const QList<QSharedPointer<FriendCore>> &contacts);
	void add(QSharedPointer<FriendCore> contact);
	void connectContact(FriendCore *contact);

	// The first row one of whose addresses is exactly address; -1 when none.
	int findFriendIndexByAddress(const QString &address) const;
	QSharedPointer<FriendCore> findFriendByAddress(const QString &address) const;

	// The search model once initialised (UI thread).
	std::shared_ptr<MagicSearchModel> getModel() const;

	QHash<int, QByteArray> roleNames() const override;
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void lSearch(QString filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregationFlag,
	             int maxResults);
	void sourceFlagsChanged(int sourceFlags);
	void aggregationFlagChanged(KestrovaEnums::MagicSearchAggregation flag);
	void maxResultsChanged(int maxResults);
	void showMeChanged(bool showMe);
	// data lives for the emission only: a receiver reads it at once (a direct connection).
	void friendCreated(int index, FriendGui *data);
	void friendStarredChanged();
	void resultsProcessed();
	void initialized();

private:
	using ModelBridge = SafeConnection<MagicSearchList, MagicSearchModel>;
	using CoreBridge = SafeConnection<MagicSearchList, CoreModel>;

	void disconnectRows();

	void attachModel(const QSharedPointer<MagicSearchList> &me, const std::shared_ptr<MagicSearchModel> &model);
	// UI thread: appends a contact created elsewhere unless a row shows it already.
	void onFriendCreated(const QSharedPointer<FriendCore> &contact);

	int mSourceFlags =
	    int(KestrovaEnums::MagicSearchSource::Friends) | int(KestrovaEnums::MagicSearchSource::LdapServers);
	KestrovaEnums::MagicSearchAggregation mAggregationFlag = KestrovaEnums::MagicSearchAggregation::Friend;
	QString mSearch = QStringLiteral("*");
	int mMaxResults = -1;
	bool mShowMe = false;
	// showMe as the last request had it: written by the request and read by the results handler,
	// both in the core thread.
	std::shared_ptr<bool> mShowMeOfRequest = std::make_shared<bool>(false);
	std::shared_ptr<MagicSearchModel> mMagicSearch;
	QSharedPointer<ModelBridge> mModelConnection;
	QSharedPointer<CoreBridge> mCoreConnection;
	DECLARE_ABSTRACT_OBJECT
};

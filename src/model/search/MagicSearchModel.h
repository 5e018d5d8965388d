// A contact search of the core, as a model of the core thread: trims the sources a filter may
// reach, starts searches, announces their results and then puts the contacts they found into the
// contact cache (FriendsManager) and the LDAP contacts into "ldap_friends".
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/magic_search.h>
#include <list>
#include <memory>

namespace kestrova {
class Friend;
class FriendList;
} // namespace kestrova

class MagicSearchModel : public ::Listener<kestrova::MagicSearch, kestrova::MagicSearchListener>,
                         public kestrova::MagicSearchListener,
                         public AbstractObject {
	Q_OBJECT
public:
	using Results = std::list<std::shared_ptr<kestrova::SearchResult>>;

	explicit MagicSearchModel(const std::shared_ptr<kestrova::MagicSearch> &search, QObject *parent = nullptr);
	~MagicSearchModel() override;
	// A model registered as listener of the search object (its listener half shares ownership
	// with it until onRemoveListener()), released with a deferred deletion.
	static std::shared_ptr<MagicSearchModel> create(const std::shared_ptr<kestrova::MagicSearch> &search);

	// Starts an asynchronous search for the lower-cased filter ("*" asks for everything); a
	// maximum below 1 is unlimited. Directories a filter may not reach are left out.
	void search(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
	            int maxResults);
	// The limit rule of search() alone: announced only when the search object changes.
	void setMaxResults(int maxResults);
	// The limit while limited search is on, else -1.
	int getMaxResults() const;
	QString getLastSearchText() const;

	void onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &magicSearch) override;
	// A limited search left results of a source out: nothing to do, the lists ask again.
	void onMoreResultsAvailable(const std::shared_ptr<kestrova::MagicSearch> &magicSearch,
	                            kestrova::MagicSearch::Source source) override;
	// Puts the contact into the list, in place of one with the same address or number; a new
	// entry is announced as created.
	void updateFriendListWithFriend(const std::shared_ptr<kestrova::Friend> &contact,
	                                std::shared_ptr<kestrova::FriendList> list);

signals:
	void maxResultsChanged(int maxResults);
	void searchResultsReceived(MagicSearchModel::Results results);

private:
	QString mLastSearch;
	DECLARE_ABSTRACT_OBJECT
};

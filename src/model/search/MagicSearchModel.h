// A contact search of the core, as a model of the core thread: starts searches, puts the contacts
// they find into the contact cache (FriendsManager) and announces their results.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QObject>
#include <QString>
#include <kestrova/magic_search.h>
#include <memory>

class MagicSearchModel : public ::Listener<kestrova::MagicSearch, kestrova::MagicSearchListener>,
                         public kestrova::MagicSearchListener,
                         public AbstractObject {
	Q_OBJECT
public:
	explicit MagicSearchModel(const std::shared_ptr<kestrova::MagicSearch> &search);
	// A model registered as listener of the search object (its listener half shares ownership
	// with it until onRemoveListener()), released with a deferred deletion.
	static std::shared_ptr<MagicSearchModel> create(const std::shared_ptr<kestrova::MagicSearch> &search);

	// Starts an asynchronous search for the lower-cased filter; a maximum below 1 is unlimited.
	void search(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
	            int maxResults);
	QString getLastSearchText() const;

	void onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &magicSearch) override;

signals:
	void searchResultsReceived();

private:
	QString mLastSearch;
	DECLARE_ABSTRACT_OBJECT
};

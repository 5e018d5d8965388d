#include "MagicSearchModel.h"

#include "tool/Utils.h"
#include "tool/thread/ThreadHandoff.h"

DEFINE_ABSTRACT_OBJECT(MagicSearchModel)

MagicSearchModel::MagicSearchModel(const std::shared_ptr<kestrova::MagicSearch> &search)
    : ::Listener<kestrova::MagicSearch, kestrova::MagicSearchListener>(search) {
}

std::shared_ptr<MagicSearchModel> MagicSearchModel::create(const std::shared_ptr<kestrova::MagicSearch> &search) {
	auto model = std::shared_ptr<MagicSearchModel>(new MagicSearchModel(search), &ThreadHandoff::deleteLater);
	model->setSelf(std::shared_ptr<kestrova::MagicSearchListener>(model, model.get()));
	return model;
}

void MagicSearchModel::search(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
                              int maxResults) {
	mLastSearch = filter.toLower();
	if (!mMonitor) return;
	mMonitor->setLimitedSearch(maxResults > 0);
	if (maxResults > 0) mMonitor->setSearchLimit(maxResults);
	mMonitor->getContactsListAsync(Utils::appStringToCoreString(mLastSearch), "", sourceFlags,
	                               KestrovaEnums::toKestrova(aggregation));
}

QString MagicSearchModel::getLastSearchText() const {
	return mLastSearch;
}

void MagicSearchModel::onSearchResultsReceived(const std::shared_ptr<kestrova::MagicSearch> &) {
	emit searchResultsReceived();
}

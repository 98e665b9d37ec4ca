// The ads settings: a small JSON document, fetched once a launch, whose flags are kept in the store.
#pragma once

namespace fennimore {

/// Returns at once. After a document has been parsed, it does nothing for the rest of the run.
void DownloadAdsDataFromJson();

}  // namespace fennimore

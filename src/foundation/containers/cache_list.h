// A stack of idle objects that makes a new one when it is empty. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Ostrel {

template <class T>
class CacheList {
public:
    explicit CacheList(std::size_t capacity = 0) { cacheItems.reserve(capacity); }

    // The object put back last, as it was left.
    std::shared_ptr<T> Get() {
        if (cacheItems.empty()) return std::make_shared<T>();
        std::shared_ptr<T> item = std::move(cacheItems.back());
        cacheItems.pop_back();
        return item;
    }
    void Put(std::shared_ptr<T> item) { cacheItems.push_back(std::move(item)); }

private:
    std::vector<std::shared_ptr<T>> cacheItems;
};

}  // namespace Ostrel

#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tt {

// Vocabulary of school classes and arithmetic categories, kept for the whole process.
class CategoryManager {
public:
    enum eClass : int32_t { eClass_all = 0, eClass_std1 = 1, eClass_std2 = 2, eClass_std3 = 3, eClass_std4 = 4, eClass_std5 = 5 };
    enum eCategory : int32_t {
        eCat_Addition = 0,
        eCat_Substraction = 1,
        eCat_Multiplication = 2,
        eCat_Division = 3,
        eCat_Fraction = 4,
    };
    enum eAdditionGames : int32_t { eAddition_ArrowGame = 0, eAddition_Max = 1 };
    enum eSubstractionGames : int32_t { eSubstraction_Max = 0 };
    enum eMultiplicationGames : int32_t { eMultiplication_Max = 0 };

    static CategoryManager& Instance();

    // Names exist for addition, subtraction and multiplication only; any other id gives an
    // empty text (and a warning) instead of reading past the table.
    std::string GetCategoryName(int catID) const;

    eClass selectedClass = eClass_all;
    eCategory selectedCategory = eCat_Addition;
    int32_t currentGame = 0;

private:
    CategoryManager() = default;
    std::array<std::string, 3> categoryNames{"Addition", "Substraction", "Multiplication"};
};

}  // namespace tt

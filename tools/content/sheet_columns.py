"""The columns of each sheet, in the order in which the game reads them.

A column is `name`, `name:kind` or `name:kind=default`. The kinds are `int`, `real`, `bool` and `days`; a column without
one holds text. A text may always be left out, anything else only when it has a default. `#` stands for a running number
that the build fills in. `key` marks the columns that together may not repeat.
"""


def _numbered(count, *columns):
    return " ".join(column.replace("*", str(number)) for number in range(1, count + 1) for column in columns)


COLUMNS = {
    "Monsters": "key id order:int isTorvanax:bool=False titleKorean titleJapanese titleEnglish nameTextID",
    "Cities": "key id nameTextID countryNameTextId cityCode countryCode showInfoLeft:bool=False longitude latitude"
              " utcOffset:real use:bool showOnEarth:bool useWave:bool=True useTorvanax:bool=True openLevel:int"
              " bossExp:int torvanaxExp:int dispatchCost:real buildCostAdd:real=0 buildCostMultiply:real"
              " rewardAdd:real=0 rewardMultiply:real monsterHPAdd:real=0 monsterHPMultiply:real"
              " boostCostMultiply:real " + _numbered(5, "preview*"),
    "Buildings": "key id nameTextID actionType spawnDelay:real hitEffectType damageTextType attackSound"
                 " projectileHitSound buffTarget",
    "BuildingOrder": "# key cityID key buildingID first:int second:int",
    "BuildingUpgrade": "key index:int BaseDps:real baseNextUpgradeCoin:real upgradeValue:real",
    "BuildingBoost": "key boostID buildingID level:int nameTextID boostValue:real costFactor:real gradeUp:bool=False",
    "Units": "key id buildingID nameTextID damageRandomPercent:real=0 moveSpeed:real attackCount:int spawnDelay:real"
             " spawnEffectType hitEffectType damageTextType startSound attackSound projectileHitSound",
    "Waves": "# cityID " + _numbered(15, "monster*"),
    "StageBoss": "# cityID monsterID",
    "Torvanax": "# cityID monsterID hpMultiplier:real",
    "StagePowder": "# key cityID key stage:int powder:int",
    "StageHP": "# key cityID key stage:int factor:real",
    "Tutorial": "key tutorialID nextTutorialID triggerKey triggerValue:real=0 actionType afterDelay:real=0"
                " param0 param1 param2 save:bool=False",
    "Dialogue": "key dialogueID nextDialogueID dialogueType textID talkerImage talkerNameTextID"
                " forceDialogueSec:real=0 autoCloseSec:real=0 useTimePause:bool=False speed:real=0.03",
    "DefeatDialogue": "# cityID startStage:int=1 endStage:int=0 defeatCount:int=0 dialogueID",
    "UfoRewards": "# ratio:real ads:bool rewardValue:int rewardSubValue:int",
    "Constants": "key name value:real",
    "CardPackReward": "key shopRewardID nameTextID totalChance:real useProbabilityTable:bool "
                      + _numbered(6, "chance*:real=0", "reward*"),
    "CardPack": "key cardPackID nameTextID descriptionTextID " + _numbered(5, "reward*", "count*:int=0"),
    "Shop": "key productID category displayOrder:int nameTextID descriptionTextID pidAos pidIos costType"
            " costValue:real=0 rewardType cardPackID rodadReward:int=0 rodadBonusReward:int=0 autoClickReward:int=0"
            " cardRewardID powderReward:int=0 heroID purchaseMax:int=0 monthlyPurchaseMax:int=0 dateLimitStart"
            " dateLimitEnd isValid:bool=True",
    "Etc": "key name value",
    "KaijuCardGrades": "key id gradeNameTextID maxLevel:int star:int",
    "ActiveSkills": "key id assetBundleName",
    "KaijuCards": "key cardID nameTextID gradeID todayCard:bool=False dropFromMonster:bool=False monsterType cost:int"
                  " activeSkillID dpsDamageRate:real=0 dpsDamageRateFactor:real=0 applyTarget applyTarget2"
                  " damage:real=0 damageFactor:real=0 criticalRate:real=0 criticalRateFactor:real=0"
                  " criticalDamage:real=0 criticalDamageFactor:real=0 spawnSpeed:real=0 spawnSpeedFactor:real=0"
                  " durationSec:real enchantPowder:int grindPowder:int",
    "KaijuCardEvolution": "key cardID key startLevel:int codexMonsterID evolutionID nameTextID activeSkillID"
                          " dpsDamageRate:real dpsDamageRateFactor:real",
    "CardLevelExp": "key level:int exp:int",
    "Artifacts": "key id nameTextID maxLevel:int damageBaseValue:real damageLevelFactor:real uniqueEffectType"
                 " applyTarget uniqueBaseValue:real uniqueLevelFactor:real",
    "Missions": "key missionID triggerType triggerValue:int openTokyoStage:int=0 rewardType dpsMultiply:real=0"
                " fixedReward:real=0 descriptionTextID cityID",
    "Achievements": f"key id descriptionTextID {_numbered(5, 'goal*:int')} {_numbered(5, 'reward*:int')}",
    "Areas": "key id nameTextID requiredLevel:int requiredSettler:int timeSec:int rewardMin:int rewardMax:int",
    "LevelRewards": "key level:int firstRewardType firstRewardValue defaultRewardType defaultRewardValue"
                    " supportingMoneyRate:real",
    "AutoClick": "key level:int expToLevelUp:int durationSec:real",
    "RateUs": "# cityID stage:int",
    "LoginBonus": "# rewardType rewardValue:int chance:real key order:int",
    "LoginStamp": "key day:int rewardType rewardValue:int nameTextID",
    "Heros": "key id nameTextID descriptionTextID shopBuy:bool=False maxLevel:int dpsType dpsBaseValue:real"
             " dpsLevelFactor:real dpsDuration:real "
             + _numbered(3, "effectType*", "baseValue*:real=0", "levelFactor*:real=0", "duration*:real=0"),
    "Credit": "role name",
    "Dungeons": "key dungeonID nameTextID descriptionTextID closedTextID dayOfWeekList:days maxLevel:int cityID"
                " minReachingStage:int limitTime:real dpsMain:real dpsBase:real dpsGrade2Multiply:real"
                " dpsGrade3Multiply:real maxMana:int manaReward:int "
                + f"{_numbered(3, 'monster*')} {_numbered(3, 'scale*:real=1')}",
    "Costumes": "key costumeID key level:int nameTextID lockedTextID applyTextID effectType effectValue:real=0",
    "DungeonLevel": f"# key dungeonID key level:int {_numbered(3, 'hp*:real')} rewardType rewardValue:int costumeID"
                    " costumeLevel:int=0",
}

# In these columns ">" stands for the id of the row below, which keeps a chain readable and easy to reorder.
CHAIN_COLUMNS = {"nextTutorialID", "nextDialogueID"}
